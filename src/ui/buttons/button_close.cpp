/*
 * Connects the click of its node's button, which is added where missing, to UIService::CloseModal
 * for that node.
 */
#include "ui/buttons/button_close.h"

#include "engine/ui/button.h"
#include "ui/service/ui_service.h"

namespace zv {

void ButtonClose::Build() { GetNode().GetOrAdd<Button>().OnClick.Connect(this, &ButtonClose::OnClickClose); }

void ButtonClose::OnClickClose() { UIService::CloseModal(GetNode()); }

}  // namespace zv
