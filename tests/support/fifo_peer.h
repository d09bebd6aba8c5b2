// A named pipe with a peer on its other end, so that code which wrongly
// opens the pipe is released (it reads an empty file, or its write goes
// into the pipe) and the test fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class FifoWithPeer {
 public:
  enum class Peer { Writes, Reads };

  FifoWithPeer(std::string path, Peer peer) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (made_) peer_ = std::thread([this, peer] { peer == Peer::Writes ? write() : read(); });
  }
  ~FifoWithPeer() {
    stop_ = true;
    if (peer_.joinable()) peer_.join();
    ::unlink(path_.c_str());
  }
  FifoWithPeer(const FifoWithPeer &) = delete;
  FifoWithPeer &operator=(const FifoWithPeer &) = delete;

  bool made() const { return made_; }
  const std::string &path() const { return path_; }

 private:
  static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }

  // Opens for writing as soon as a reader waits, and closes at once: the
  // reader sees the end of the file.
  void write() {
    while (!stop_) {
      const int end = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (end >= 0) {
        ::close(end);
        return;
      }
      pause();
    }
  }

  // Holds the pipe open for reading and drains it until stopped.
  void read() {
    const int end = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    char chunk[4096];
    while (!stop_) {
      if (end < 0 || ::read(end, chunk, sizeof chunk) <= 0) pause();
    }
    if (end >= 0) ::close(end);
  }

  std::string path_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::thread peer_;
};
