// Opens the window: loads the window module embedded in the program (GTK and WebKit come with it)
// and runs it. The command line and `serve` never call this, so they never load WebKit.
#pragma once

namespace quillbox {

// runWindow of the module (src/window/window.h); 1 with a message on standard error when the
// module cannot be loaded.
int runWindowModule(int argc, char** argv);

}  // namespace quillbox
