#include "commerce/shop/offers/modal_halloween_offer.h"

namespace zv {

// TODO(commerce): the modal itself.
bool ModalHalloweenOffer::CanOpen() { return false; }

}  // namespace zv
