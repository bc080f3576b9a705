// Request waits: what holds a request to the service up for a while (a retry after a lost
// connection or a server error, or a wait the service asked for), reported to whoever follows the
// work of the calling thread, so that a person sees why nothing moves.
//
// Thread-safety: the reporter is per thread; a ScopedWaitReporter installs one for its scope on
// the thread that makes it. Work handed to another thread takes currentWaitReporter() along.
#pragma once

namespace quillbox {

struct RequestWait {
  enum class Kind { LostConnection, ServerError, RateLimit };
  Kind kind = Kind::LostConnection;
  int attempt = 0;      // the retry about to be made, from 1
  int maxAttempts = 0;  // how many there may be
  double seconds = 0;   // how long the wait lasts
};

class RequestWaitReporter {
 public:
  virtual ~RequestWaitReporter() = default;
  virtual void waiting(const RequestWait& wait) = 0;
};

// The reporter of the calling thread; null when none.
RequestWaitReporter* currentWaitReporter();

// Tells the calling thread's reporter, when there is one.
void reportRequestWait(const RequestWait& wait);

// Installs `reporter` (may be null) for the calling thread while it lives.
class ScopedWaitReporter {
 public:
  explicit ScopedWaitReporter(RequestWaitReporter* reporter);
  ~ScopedWaitReporter();
  ScopedWaitReporter(const ScopedWaitReporter&) = delete;
  ScopedWaitReporter& operator=(const ScopedWaitReporter&) = delete;

 private:
  RequestWaitReporter* previous_;
};

}  // namespace quillbox
