#pragma once

#include <string>

#include "engine/task/task.h"
#include "platform/web/web_request.h"

namespace zv {

/// Posts JSON to one of the two report services, with the client token. The local back end answers for an empty
/// `baseAddress`.
Task<WebResponse> PostReport(OutsideService service, std::string baseAddress, std::string path, std::string json);

/// The whole milliseconds of real time since `startTime`, which is in seconds since the start of the app; at most the
/// largest `int`.
int MillisecondsSince(double startTime);

}  // namespace zv
