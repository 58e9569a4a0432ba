/*
 * Runs one thread over a TaskLoop. A post queues its work and then raises m_Wakings, on which Work
 * sleeps after a pass that found nothing. Stopping clears m_IsRunning and raises the same count,
 * so a sleeping thread wakes and leaves its loop.
 */
#include "core/threads/ThreadHandler.h"

#include "core/log/Log.h"
#include "platform/scene/Scene.h"

namespace Tovane {

ThreadHandler::ThreadHandler(std::string threadName)
    : m_ThreadName(std::move(threadName)), m_Thread([this] { Work(); }) {
  Scene::Current().stopping.Add({this, &ThreadHandler::StopAndWait});
}

void ThreadHandler::SetIsRunning(bool running) {
  // The flag goes first: a thread woken before the change could go back to sleep with no later
  // wake to end it.
  m_IsRunning = running;
  Wake();
}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
  if (!AcceptsWork()) return;
  m_TaskLoop.PostTask(std::move(task));
  Wake();
}

void ThreadHandler::PostAction(Action action) {
  if (!AcceptsWork()) return;
  m_TaskLoop.PostAction(std::move(action));
  Wake();
}

bool ThreadHandler::AcceptsWork() const {
  if (m_IsRunning) return true;
  Log::w("Work Thread Not Start.");
  return false;
}

void ThreadHandler::Wake() {
  ++m_Wakings;
  m_Wakings.notify_one();
}

// The count is read before the pass, so that a post during the pass cannot be slept through.
void ThreadHandler::Work() {
  for (int seen = m_Wakings; m_IsRunning; seen = m_Wakings) {
    if (!m_TaskLoop.OnceLoop()) m_Wakings.wait(seen);
  }
}

void ThreadHandler::StopAndWait() {
  SetIsRunning(false);
  if (m_Thread.joinable()) m_Thread.join();
}

}  // namespace Tovane
