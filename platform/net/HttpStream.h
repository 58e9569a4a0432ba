// One download streamed on a thread of its own, for bodies too large to hold whole: the head as soon as it has come,
// then the body chunk by chunk, each handed to the caller's sink on that thread. It speaks http and https, checks
// certificates, and follows redirects between the two. A stepped backend waits before each frame until the transfer has
// ended or has been silent for as long as Http's patience.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/base/Object.h"

namespace Tovane {

struct HttpHead {
  int status = 0;
  std::string reason;                 // "Not Found"; empty when the server gave none.
  int64_t contentLength = -1;         // -1 when the server did not say.
  std::optional<int64_t> rangeStart;  // Where the bytes of a "Content-Range: bytes N-M/T" begin.
};

class HttpStream : public Object {
 public:
  struct Sink {
    // Each runs on the stream's thread. False from either ends the transfer, and nothing more is heard of it.
    std::function<bool(const HttpHead&)> onHead;
    std::function<bool(std::string_view chunk)> onChunk;
    // Last: an empty text when the body ended as the server closed it, else why it failed. Not after Abort, nor after
    // the sink ended it.
    std::function<void(const std::string& error)> onEnd;
  };

  // Asks for the bytes from `offset` on when it is above 0. The first call of the sink may come before this returns.
  HttpStream(const std::string& url, int64_t offset, Sink sink, size_t chunkSize = 64 << 10);
  HttpStream(const HttpStream&) = delete;

  // Aborts, and waits for the thread.
  ~HttpStream() override;

  // From any thread. The sink is not called again once the thread has seen it.
  void Abort();
  bool Ended() const { return m_Ended; }

 private:
  struct Handles;

  void Run(const std::string& url, int64_t offset, size_t chunkSize);
  bool OnHeaderLine(std::string_view line);
  bool OnBody(std::string_view bytes);
  void NoteActivity();
  void Settle();
  void Join();

  Sink m_Sink;
  std::unique_ptr<Handles> m_Handles;
  HttpHead m_Head;
  bool m_LeadsOn = false;  // The head names a place to go on to.
  bool m_HeadSent = false;
  bool m_StoppedBySink = false;
  bool m_Reachable = true;
  std::atomic<bool> m_Aborted = false;
  std::atomic<bool> m_Ended = false;

  std::mutex m_Lock;
  std::condition_variable m_Changed;
  std::chrono::steady_clock::time_point m_LastActivity;
  std::thread m_Thread;
};

}  // namespace Tovane
