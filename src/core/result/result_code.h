#pragma once

#include "core/result/logic_code.h"

namespace zv {

/// The outcome of an account, name or gift-code operation.
struct ResultCode {
  int LogicCode = zv::LogicCode::SUCCESS;

  ResultCode& WithLogicCode(int code) {
    LogicCode = code;
    return *this;
  }
  bool IsSuccess() const { return LogicCode == zv::LogicCode::SUCCESS; }
};

}  // namespace zv
