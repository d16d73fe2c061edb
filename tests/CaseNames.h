#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// Name generators for INSTANTIATE_TEST_SUITE_P, so a failing case reads as what it is rather than
// as its position.
namespace tests {

// A case that carries its own `name`.
struct ByName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.name;
  }
};

// Names in the order of the values, for parameters that carry none (an enum).
class InOrder {
 public:
  InOrder(std::initializer_list<const char*> names) : names_(names.begin(), names.end()) {}

  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.index < names_.size() ? names_[info.index] : "Case" + std::to_string(info.index);
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace tests
