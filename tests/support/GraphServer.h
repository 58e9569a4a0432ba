// A Graph server of our own on the loopback interface, for the Facebook layer: Ann Lee (1000) and her five friends,
// four of whom play, with a photo each.
#pragma once

#include <mutex>
#include <optional>

#include "platform/data/Json.h"
#include "platform/render/Bitmap.h"
#include "tests/support/TestServers.h"

namespace Tovane {

// Answers the Graph requests from a fixed cast, so tests can predict each name and score. The
// server hands a request to Answer, which picks a reply by path, while Asked and Requests show
// afterwards what was sent. A friend without a score is one who does not play: the friends list
// includes them, the score list leaves them out. A test can replace the score list with text of
// its own, which is shared with the answering side under a lock.
struct Friend {
  std::string id, first, last;
  std::optional<int> score;
};

// The scores are deliberately out of order and two of them tie at 50. Ann's own 45, which
// /me/scores gives, falls between that tie and the 30.
inline const std::vector<Friend> kFriends{{"2001", "Bo", "Ng", 30},
                                          {"2002", "Cy", "Ma", 50},
                                          {"2003", "Di", "Ok", 50},
                                          {"2004", "Ed", "Po", 10},
                                          {"2005", "Fa", "Qu", std::nullopt}};

class GraphServer {
 public:
  GraphServer() : m_Server([this](const HttpServer::Request& request) { return Answer(request); }) {}

  std::string Url() const { return "http://" + m_Server.Address().ToString(); }

  // "GET /app/scores fields=score,user.limit(30)": each request's method, path and query.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const HttpServer::Request& request : m_Server.Requests()) {
      std::string line = request.method + " " + request.path;
      for (const auto& [key, value] : request.query) line += " " + key + "=" + value;
      asked.push_back(line);
    }
    return asked;
  }
  std::vector<HttpServer::Request> Requests() const { return m_Server.Requests(); }

  void SetScoresBody(std::string body) {
    const std::lock_guard held(m_Lock);
    // Sent as it stands from the next request on, so it need not be valid JSON. An empty text
    // brings the built-in list back.
    m_ScoresBody = std::move(body);
  }

 private:
  HttpServer::Reply Answer(const HttpServer::Request& request) {
    const std::lock_guard held(m_Lock);
    // Matched by its ending, before the exact paths, so ids outside the cast get a picture too,
    // such as /11/picture in the table of apps. Without a width the picture is 50 pixels square.
    if (request.path.ends_with("/picture")) {
      const int width = request.query.contains("width") ? std::stoi(request.query.at("width")) : 50;
      return {200, Avatar(request.path, width).ToPng(), "image/png"};
    }
    if (request.path == "/1000") return {200, R"({"first_name": "Ann", "last_name": "Lee", "id": "1000"})"};
    if (request.path == "/me/friends") {
      ValueList data;
      for (const Friend& f : kFriends)
        data.push_back(ValueMap{{"id", f.id}, {"first_name", f.first}, {"last_name", f.last}});
      return {200, WriteJson(ValueMap{{"data", data}})};
    }
    if (request.path == "/app/scores") {
      if (!m_ScoresBody.empty()) return {200, m_ScoresBody};
      ValueList data;
      for (const Friend& f : kFriends) {
        if (f.score) data.push_back(ValueMap{{"score", *f.score}, {"user", ValueMap{{"id", f.id}, {"name", f.first}}}});
      }
      return {200, WriteJson(ValueMap{{"data", data}})};
    }
    // POST has to be tested first, since the next line takes the same path with whatever method is
    // left.
    if (request.path == "/me/scores" && request.method == "POST") return {200, R"({"success": true})"};
    if (request.path == "/me/scores")
      return {200, R"({"data": [{"score": 45, "user": {"id": "1000", "name": "Ann"}}]})"};
    return {404, R"({"error": {"message": "Unknown path"}})"};
  }

  // A head and shoulders on a ground of its own colour, which the path chooses.
  static Bitmap Avatar(const std::string& path, int size) {
    static constexpr Color32 kGrounds[] = {
        {122, 199, 79, 255}, {90, 169, 230, 255}, {242, 86, 79, 255}, {255, 210, 74, 255}, {176, 132, 214, 255}};
    // Within a run the same path gives the same ground at every size. Different paths may share
    // one, as there are only five.
    Bitmap picture(size, size, kGrounds[std::hash<std::string>{}(path) % std::size(kGrounds)]);
    const Pixel skin = ToPixel({255, 236, 214, 255});
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Measured at pixel centres, u runs from -0.5 to 0.5 across and v from 0 to 1 along the
        // rows, so the figure scales with the size. At 50 pixels the head is a disc of radius 10
        // centred 20 rows in.
        const float u = (x + 0.5f) / size - 0.5f, v = (y + 0.5f) / size;
        const bool head = u * u + (v - 0.4f) * (v - 0.4f) < 0.04f;
        // A circle of radius about 0.35 centred beyond the last row, cut flat at 0.72. The head
        // ends at 0.6, which leaves a strip of ground as the neck.
        const bool shoulders = v > 0.72f && u * u / 0.12f + (v - 1.05f) * (v - 1.05f) / 0.12f < 1;
        if (head || shoulders) picture.Row(y)[x] = skin;
      }
    }
    return picture;
  }

  std::mutex m_Lock;
  std::string m_ScoresBody;
  // Declared last so that the lock and the body exist before the server can call Answer, and
  // outlive it on destruction.
  ScriptedServer m_Server;
};

// The table of the maker's apps: this one and a pond game, their pictures from `pictures`.
inline std::string TwoAppsTable(const GraphServer& pictures) {
  // Rows are a key, a tab and a value, and each app's details repeat its id as a prefix. The
  // picture addresses contain the server's current port, so the table is of use only while that
  // server lives.
  return "Bundle\tValue\nstring\tstring\nId\tValue\n"
         "com.brindlecote.game\tUniversal\ncom.brindlecote.game.name\tBrindlecote\n"
         "com.brindlecote.game.desc\tA snake that pushes, eats and falls.\n"
         "com.brindlecote.game.icon\t" +
         pictures.Url() +
         "/11/picture?width=96\n"
         "com.example.pond\tUniversal\ncom.example.pond.name\tPond Hop\n"
         "com.example.pond.desc\tHop across the lily pads.\n"
         "com.example.pond.icon\t" +
         pictures.Url() +
         "/12/picture?width=96\n"
         "com.example.pond.preview_image\t" +
         pictures.Url() + "/13/picture?width=380\n";
}

}  // namespace Tovane
