#pragma once

namespace zv {

struct StartChainOfferEventMessage {};
struct EndChainOfferEventMessage {};

}  // namespace zv
