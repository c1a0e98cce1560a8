#pragma once

#include <optional>
#include <string>

#include "engine/task/task.h"
#include "platform/web/web_request.h"

namespace zv {

/// Asks for the headers of a page. A failure, or `timeOut` seconds of game time without an answer, is logged as an
/// error and gives nothing.
Task<std::optional<WebResponse>> TryHeadRequest(OutsideService service, std::string address, float timeOut);

}  // namespace zv
