#include "platform/render/RasterFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/base/Global.h"
#include "platform/storage/Files.h"

namespace Tovane::RasterFiles {
namespace {

// What a file says of itself, followed by its pixels, row by row from the top.
struct Header {
  char kind[8] = {'T', 'V', 'P', 'I', 'X', 'E', 'L', 'S'};
  uint32_t version = 1, headerBytes = sizeof(Header);
  uint64_t package = 0, picture = 0;
  int32_t width = 0, height = 0;
  float part[4] = {};
  uint64_t pixels = 0;  // Their checksum.

  bool Describes(const Header& wanted) const {
    return std::memcmp(kind, wanted.kind, sizeof kind) == 0 && version == wanted.version &&
           headerBytes == wanted.headerBytes && package == wanted.package && picture == wanted.picture &&
           width == wanted.width && height == wanted.height && std::memcmp(part, wanted.part, sizeof part) == 0;
  }
};

uint64_t Checksum(const Bitmap& bitmap) {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(bitmap.Row(0)), bitmap.Bytes()});
}

// The files being written, which whoever opens the folder next, or the end of the run, waits for. Each picture is
// written once a run at most.
class Writes {
 public:
  ~Writes() {
    for (std::future<void>& write : m_Pending) write.wait();
  }

  bool Claim(const std::string& file) {
    const std::lock_guard lock(m_Lock);
    return m_Written.insert(file).second;
  }

  void Start(std::function<void()> write) {
    const std::lock_guard lock(m_Lock);
    m_Pending.push_back(std::async(std::launch::async, std::move(write)));
  }

 private:
  std::mutex m_Lock;
  std::unordered_set<std::string> m_Written;
  std::vector<std::future<void>> m_Pending;
};

struct Kept {
  std::string folder;
  uint64_t package = 0;
  std::unordered_set<std::string> paths;
  std::shared_ptr<Writes> writes;  // Shared with the drawings still running.
};

Kept& State() { return Global<Kept>(); }

Header Wanted(uint64_t package, uint64_t fingerprint, const Rect& part, int width, int height) {
  return {.package = package,
          .picture = fingerprint,
          .width = width,
          .height = height,
          .part = {part.x, part.y, part.width, part.height}};
}

// Opens the file when it is a regular one of the size that the picture wants, with the picture's header read; -1
// otherwise. A pipe or a device in its place is never read.
int OpenFor(const std::string& file, const Header& wanted, Header& found) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  const size_t bytes = sizeof(Pixel) * wanted.width * wanted.height;
  struct stat status {};
  const bool fits = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                    static_cast<size_t>(status.st_size) == sizeof found + bytes &&
                    read(descriptor, &found, sizeof found) == sizeof found && found.Describes(wanted);
  if (fits) return descriptor;
  close(descriptor);
  return -1;
}

// Nothing unless the file holds exactly that picture, whole.
std::optional<Bitmap> Read(const std::string& file, const Header& wanted) {
  Header found;
  const int descriptor = OpenFor(file, wanted, found);
  if (descriptor < 0) return std::nullopt;
  Bitmap pixels(wanted.width, wanted.height);
  const bool whole = read(descriptor, pixels.Row(0), pixels.Bytes()) == static_cast<ssize_t>(pixels.Bytes());
  close(descriptor);
  if (!whole || Checksum(pixels) != found.pixels) return std::nullopt;
  return pixels;
}

std::string Serialized(Header header, const Bitmap& pixels) {
  header.pixels = Checksum(pixels);
  std::string bytes(sizeof header + pixels.Bytes(), '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, pixels.Row(0), pixels.Bytes());
  return bytes;
}

// A disk that refuses costs only the next start's time.
void Write(const std::string& folder, const std::string& file, const std::string& bytes) {
  try {
    Files::MakeFolder(folder);
    Files::Replace(file, bytes);
  } catch (const FileError&) {
  }
}

}  // namespace

void Open(std::string folder, uint64_t packageDigest) {
  Kept& kept = State();
  kept.folder = std::move(folder);
  kept.package = packageDigest;
  kept.writes = std::make_shared<Writes>();
}

void Keep(const std::string& path) { State().paths.insert(path); }

bool Keeps(const std::string& path) {
  const Kept& kept = State();
  return kept.writes && kept.paths.contains(path);
}

bool Holds(const std::string& path, uint64_t fingerprint, const Rect& part, int width, int height) {
  Header found;
  const int descriptor = OpenFor(FileOf(path), Wanted(State().package, fingerprint, part, width, height), found);
  if (descriptor >= 0) close(descriptor);
  return descriptor >= 0;
}

std::string FileOf(const std::string& path) {
  std::string name = path;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '.';
  }
  return State().folder + "/" + name + ".pixels";
}

Picture::Drawing Through(const std::string& path, uint64_t fingerprint, const Rect& part, int width, int height,
                         Picture::Drawing draw) {
  const Kept& kept = State();
  const Header header = Wanted(kept.package, fingerprint, part, width, height);
  return [draw = std::move(draw), header, folder = kept.folder, file = FileOf(path), writes = kept.writes] {
    if (std::optional<Bitmap> pixels = Read(file, header)) return std::move(*pixels);
    Bitmap drawn = draw();
    if (writes->Claim(file)) {
      // The write's state lasts until the run ends, so its copy of the pixels goes as soon as they are written.
      writes->Start([folder, file, bytes = Serialized(header, drawn)]() mutable {
        Write(folder, file, std::exchange(bytes, {}));
      });
    }
    return drawn;
  };
}

}  // namespace Tovane::RasterFiles
