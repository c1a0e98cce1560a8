/*
 * Keeps an element's subscriptions running only while it is both applied and active, and never
 * binds twice.
 */
#include "board/elements/board_element.h"

namespace zv {

void BoardElement::Clear() {
  StopListening();
  _applied = false;
  OnClear();
}

void BoardElement::MarkApplied() {
  _applied = true;
  StartListening();
}

void BoardElement::OnEnable() {
  if (_applied) StartListening();
}

void BoardElement::StartListening() {
  // An element applied while inactive binds later, through `OnEnable`.
  if (_bound || !IsActiveAndEnabled()) return;
  _bound = true;
  OnBind();
}

void BoardElement::StopListening() {
  if (!_bound) return;
  _bound = false;
  PubSubExtension::UnsubscribeAll(_subs);
  OnUnbind();
}

}  // namespace zv
