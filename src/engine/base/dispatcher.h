#pragma once

#include "engine/base/ref.h"

// The way between the main thread and the workers. A job owns its data and posts its result.
namespace lantern::Dispatcher {

// From any thread: runs `action` on the main thread at the start of the next frame, in the order of posting.
void Post(Action action);

// Runs `job` on a pool thread, at most eight at a time. Quitting waits for the jobs under way and drops the others, so
// one that may block for long looks at `Stopping` now and then.
void RunOnWorker(Action job);
bool Stopping();

// Whether a job or a posted action has yet to finish.
bool Busy();
bool IsMainThread();

// For the application's frame loop and its end.
void RunPosted();
void Stop();

}  // namespace lantern::Dispatcher
