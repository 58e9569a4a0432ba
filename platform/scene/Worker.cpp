/*
 * Runs the work on its own thread, and joins that thread when the scene settles or stops.
 */
#include "platform/scene/Worker.h"

#include "platform/scene/Scene.h"

namespace Tovane {

Worker::Worker(std::function<void()> work)
    : m_Thread([this, work = std::move(work)] {
        Guarded(work);
        // Set before the wake, so that the frame brought forward finds the work done.
        m_Done = true;
        Scene::Wake();
      }) {
  Scene::Current().settle.Add({this, &Worker::Wait});
  Scene::Current().stopping.Add({this, &Worker::Wait});
}

void Worker::Wait() {
  if (m_Thread.joinable()) m_Thread.join();
}

}  // namespace Tovane
