/*
 * Checks that type names come out readable and with their namespace.
 */
#include "engine/base/type_name.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/base/color.h"

namespace zv {
namespace {

TEST(TypeNameTest, NamesATypeAsTheCodeWritesIt) {
  EXPECT_EQ(TypeName(typeid(std::runtime_error)), "std::runtime_error");
  EXPECT_EQ(TypeName(typeid(Color)), "zv::Color");
  const std::exception& error = std::out_of_range("index");
  // For a polymorphic object typeid gives the dynamic type, not that of the reference.
  EXPECT_EQ(TypeName(typeid(error)), "std::out_of_range");
}

}  // namespace
}  // namespace zv
