#include "app/catalog/catalog.h"
#include "commerce/gift_code/modal_gift_code.h"
#include "engine/assets/template.h"
#include "ui/service/view_types.h"

namespace zv {

void RegisterPlayerData() { RegisterView<ModalType::modal_gift_code>(); }

}  // namespace zv
