#include "board/elements/board_element.h"

namespace zv {

void BoardElement::Clear() {
  Unbind();
  _applied = false;
  OnClear();
}

void BoardElement::MarkApplied() {
  _applied = true;
  Bind();
}

void BoardElement::OnEnable() {
  if (_applied) Bind();
}

void BoardElement::Bind() {
  if (_bound || !IsActiveAndEnabled()) return;
  _bound = true;
  OnBind();
}

void BoardElement::Unbind() {
  if (!_bound) return;
  _bound = false;
  PubSubExtension::UnsubscribeAll(_subs);
  OnUnbind();
}

}  // namespace zv
