/*
 * Registers the rating modal, the one view that this subject adds here.
 */
#include "app/catalog/catalog.h"
#include "commerce/rate_us/modal_rate_us.h"
#include "engine/assets/template.h"
#include "ui/service/view_types.h"

namespace zv {

void RegisterCommerce() { RegisterView<ModalType::modal_rate_us>(); }

}  // namespace zv
