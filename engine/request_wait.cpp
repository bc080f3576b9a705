/*
 * Keeps one reporter pointer per thread, which ScopedWaitReporter sets and puts back and
 * reportRequestWait calls when it is not null.
 */
#include "engine/request_wait.h"

namespace quillbox {
namespace {

thread_local RequestWaitReporter* threadReporter = nullptr;

}  // namespace

RequestWaitReporter* currentWaitReporter() {
  return threadReporter;
}

void reportRequestWait(const RequestWait& wait) {
  if (threadReporter != nullptr) threadReporter->waiting(wait);
}

ScopedWaitReporter::ScopedWaitReporter(RequestWaitReporter* reporter) : previous_(threadReporter) {
  threadReporter = reporter;
}

ScopedWaitReporter::~ScopedWaitReporter() {
  // Nested scopes must end in reverse order for this to restore the right reporter.
  threadReporter = previous_;
}

}  // namespace quillbox
