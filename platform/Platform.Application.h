#pragma once

#include <exception>
#include <functional>

// The user-interface thread is the thread that started the program. Background
// threads hand work to it through the user-interface queue (Platform.UIThreadSync),
// which its event loop drains, or CheckSynchronize while it waits for such a thread.

bool IsMainThread();

// Runs AWork on the user-interface thread and waits until it ran; on that thread
// it runs at once. A failure of the work is raised again in the waiting thread.
void Synchronize(std::function<void()> AWork);
// Hands AWork to the user-interface thread without waiting; on that thread it runs at once.
void Queue(std::function<void()> AWork);
// On the user-interface thread: runs the work handed over, waiting up to
// ATimeoutMs for some to arrive. True when some work ran.
bool CheckSynchronize(int ATimeoutMs = 0);
// The application's display of a failure that no caller can take (a background
// thread's error, a save that failed while the program closed). The program
// registers its message box; until then the message goes to the standard error stream.
using TdxApplicationExceptionHandler = std::function<void(std::exception_ptr)>;
void SetApplicationExceptionHandler(TdxApplicationExceptionHandler AHandler);
void HandleApplicationException(std::exception_ptr AException);
