/*
 * Gives a test its own X server and talks to it by running command-line tools. The constructor
 * tries display numbers until a server's socket appears, then keeps that number in name_, which
 * every later tool run gets as DISPLAY. A drag is a series of xdotool runs with short pauses
 * between them. A screenshot goes through a file in folder_: xwd dumps the root window there, and
 * the bytes are read back and unpacked into RGBA.
 */
#include "x_display.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

uint32_t BigEndian(const std::vector<uint8_t>& d, size_t at) {
  return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// A true-colour XWD dump (24 or 32 bits a pixel) as an RGBA image.
Image ReadXwd(const std::vector<uint8_t>& d) {
  // The last header field read below ends at byte 80, so this check keeps those reads inside the
  // buffer. A dump file that could not be opened gives no bytes and also ends here.
  if (d.size() < 100) return {};
  const uint32_t headerSize = BigEndian(d, 0), width = BigEndian(d, 16), height = BigEndian(d, 20);
  const uint32_t byteOrder = BigEndian(d, 28), bitsPerPixel = BigEndian(d, 44);
  const uint32_t bytesPerLine = BigEndian(d, 48), colours = BigEndian(d, 76);
  // Pixels come after the header and a colour map of 12 bytes an entry: a 104-byte header with 256
  // colours puts them at 104 + 3072 = 3176.
  const size_t start = headerSize + size_t(colours) * 12;
  const size_t bytesPerPixel = bitsPerPixel / 8;
  if ((bytesPerPixel != 3 && bytesPerPixel != 4) ||
      d.size() < start + size_t(bytesPerLine) * height)
    return {};
  Image image(static_cast<int>(width), static_cast<int>(height));
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      // Rows are stepped by bytesPerLine, not width times pixel size, because a row may end in
      // padding.
      const uint8_t* p = &d[start + size_t(y) * bytesPerLine + size_t(x) * bytesPerPixel];
      uint8_t* out = image.At(static_cast<int>(x), static_cast<int>(y));
      // Pixels are 0xRRGGBB, stored least significant byte first or last.
      const size_t last = bytesPerPixel - 1;
      // Counting back from the last byte skips the unused leading byte of a 4-byte pixel: red is
      // p[1] there, but p[0] when a pixel has 3 bytes.
      out[0] = byteOrder == 0 ? p[2] : p[last - 2];
      out[1] = byteOrder == 0 ? p[1] : p[last - 1];
      out[2] = byteOrder == 0 ? p[0] : p[last];
      out[3] = 255;
    }
  return image;
}

}  // namespace

namespace {
// True when display `n` is free: no server's socket, or only the socket and
// lock file of a server that is gone (a killed test run), which are removed.
bool ClearIfStale(int n) {
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
  const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
  if (access(socket.c_str(), F_OK) != 0 && access(lock.c_str(), F_OK) != 0) return true;
  std::ifstream in(lock);
  long pid = 0;
  if (!(in >> pid) || pid <= 0) return false;  // not an X lock we can read: leave it
  // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH proves it gone;
  // EPERM means it lives under another user, so its files stay.
  if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) return false;  // still running
  std::remove(socket.c_str());
  std::remove(lock.c_str());
  // Checked again because removing can fail, for instance on files another user owns.
  return access(socket.c_str(), F_OK) != 0 && access(lock.c_str(), F_OK) != 0;
}
}  // namespace

XDisplay::XDisplay(int width, int height, const std::string& folder) : folder_(folder) {
  // The first display number without a server socket; the server's socket
  // appearing tells that it is ready.
  for (int display = 90; display < 140 && name_.empty(); ++display) {
    if (!ClearIfStale(display)) continue;
    const std::string candidate = ":" + std::to_string(display);
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", candidate, "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24",
                                 "-nolisten", "tcp"},
        std::map<std::string, std::string>{}, folder + "/xvfb.log");
    // Waits up to 200 x 50 ms = 10 s, but gives up at once if the server exits, and the next
    // number is tried.
    for (int i = 0; i < 200 && server_->Running(); ++i) {
      if (access(("/tmp/.X11-unix/X" + std::to_string(display)).c_str(), F_OK) == 0) {
        name_ = candidate;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (name_.empty()) server_.reset();
  }
  if (name_.empty())
    throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
}

XDisplay::~XDisplay() {
  if (server_) server_->Signal(SIGTERM);
}

bool XDisplay::XdoTool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunToEnd(argv, {{"DISPLAY", name_}}) == 0;
}

bool XDisplay::Drag(int fromX, int fromY, int toX, int toY) const {
  if (!XdoTool({"mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", "1"}))
    return false;
  // Five steps, so 100 to 200 stops at 120, 140, 160, 180 and 200. Multiplying before dividing
  // makes the last step land exactly on the target.
  for (int i = 1; i <= 5; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    XdoTool({"mousemove", std::to_string(fromX + (toX - fromX) * i / 5),
             std::to_string(fromY + (toY - fromY) * i / 5)});
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  return XdoTool({"mouseup", "1"});
}

Image XDisplay::Screenshot() const {
  const std::string file = folder_ + "/screen.xwd";
  std::vector<std::string> argv{"xwd", "-root", "-silent", "-out", file};
  // Leaving here on failure also keeps an older dump in the same file from passing as the current
  // screen.
  if (RunToEnd(argv, {{"DISPLAY", name_}}) != 0) return {};
  std::ifstream in(file, std::ios::binary);
  return ReadXwd(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}
