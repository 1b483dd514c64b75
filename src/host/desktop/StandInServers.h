// The deal server and the time service inside the process: the same requests and answer formats, and no open port.
#pragma once

#include "engine/io/HttpClient.h"
#include "services/Prelude.h"

namespace solitaire::standIn {

/// A name that no real server can have.
constexpr const char* hostName = "stand-in.invalid";

bool serves(const HttpRequest& request);
/// Main thread only: the deal finder draws on the shared random numbers.
HttpResponse answer(const HttpRequest& request);

} // namespace solitaire::standIn
