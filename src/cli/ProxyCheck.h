// The check of --proxy before a command's first request.
#pragma once

#include <chrono>

namespace cli {

/// How long the check waits for the proxy to take a connection.
inline constexpr std::chrono::milliseconds ProxyConnectLimit{3000};

/// True when no --proxy was given or something takes a TCP connection at its host and port;
/// otherwise says "Cannot reach the proxy HOST:PORT" on standard error. Without it, every product
/// of a run would fail as if the market had no answer for it.
bool ProxyAnswers();

} // namespace cli
