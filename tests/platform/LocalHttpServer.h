/*
 * Serves canned HTTP responses to tests from a background thread. The constructor opens a
 * listening socket and starts the accept loop, which gives each connection a thread of its own;
 * that thread reads one request, looks its path up in the response map, answers and closes. One
 * mutex guards the client list, the stop flag and the last user agent. The destructor raises the
 * flag and then waits for the threads.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmo::test {

// A web server on the loopback interface for the download tests: each path
// answers with a fixed response; "/hang" answers only when the server stops.
class TLocalHttpServer {
public:
  TLocalHttpServer() {
    FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one and getsockname reads it back below. The
    // socket already listens when the constructor returns, so a client can connect before the
    // thread reaches accept.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(FSocket, 8);
    socklen_t length = sizeof address;
    ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
    FPort = ntohs(address.sin_port);
    FThread = std::thread([this] { Serve(); });
  }
  ~TLocalHttpServer() {
    {
      // Released before the joins, because a waiting "/hang" client needs the lock to wake up.
      std::lock_guard lock(FLock);
      FStopping = true;
    }
    FStopped.notify_all();
    ::shutdown(FSocket, SHUT_RDWR);
    ::close(FSocket);
    // The accept loop ends first, as it alone adds to FClients; after that the list can be walked
    // without the lock.
    FThread.join();
    for (std::thread& client : FClients) client.join();
  }

  // The whole response (status line, headers, body) for a path.
  void Answer(const std::string& APath, std::string AResponse) { FResponses[APath] = std::move(AResponse); }
  static std::string Ok(const std::string& AType, const std::string& ABody) {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + AType + "\r\nContent-Length: " + std::to_string(ABody.size()) +
           "\r\nConnection: close\r\n\r\n" + ABody;
  }
  std::string Url(const std::string& APath) const { return "http://127.0.0.1:" + std::to_string(FPort) + APath; }
  std::string LastUserAgent() {
    std::lock_guard lock(FLock);
    return FUserAgent;
  }

private:
  void Serve() {
    for (;;) {
      const int client = ::accept(FSocket, nullptr, nullptr);
      // Accept fails once the destructor has shut the socket down, which ends the loop.
      if (client < 0) return;
      std::lock_guard lock(FLock);
      FClients.emplace_back([this, client] { Respond(client); });
    }
  }
  void Respond(int AClient) {
    std::string request;
    char buffer[2048];
    // A request may arrive in several pieces, so reading goes on until the blank line that ends
    // the headers.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t count = ::recv(AClient, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      request.append(buffer, static_cast<size_t>(count));
    }
    // For "GET /a HTTP/1.1" the first space is at 3, so start is 4 and the next space at 6 gives
    // "/a".
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    if (const size_t agent = request.find("User-Agent: "); agent != std::string::npos) {
      std::lock_guard lock(FLock);
      // 12 is the length of "User-Agent: ", so the value runs from there to the end of its line.
      FUserAgent = request.substr(agent + 12, request.find("\r\n", agent) - agent - 12);
    }
    if (path == "/hang") {
      std::unique_lock lock(FLock);
      // Waiting releases the lock; the condition also covers a stop that came before the wait
      // began. Afterwards the path is answered like the others.
      FStopped.wait(lock, [this] { return FStopping; });
    }
    const auto found = FResponses.find(path);
    const std::string response = found != FResponses.end()
                                     ? found->second
                                     : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    ::send(AClient, response.data(), response.size(), MSG_NOSIGNAL);
    ::close(AClient);
  }

  int FSocket = -1;
  uint16_t FPort = 0;
  std::thread FThread;
  std::vector<std::thread> FClients;
  std::map<std::string, std::string> FResponses;
  std::mutex FLock;
  std::condition_variable FStopped;
  bool FStopping = false;
  std::string FUserAgent;
};

}  // namespace velmo::test
