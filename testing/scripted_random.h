#pragma once
// A random source that hands out given values in order and logs every draw and reseed, so a
// test can fix each choice of a rule and check the order in which the rule makes them.

#include <deque>
#include <stdexcept>
#include <string>

#include "core/platform.h"

namespace pg::testing {

class ScriptedRandom : public RandomInterface {
 public:
  ScriptedRandom(std::initializer_list<float> values) : values_(values) {}

  float RandomUnit() override {
    if (values_.empty()) throw std::logic_error("no scripted draw left");
    const float value = values_.front();
    values_.pop_front();
    log += 'd';
    return value;
  }
  void Reseed() override { log += 'R'; }

  void Add(float value, int times = 1) {
    for (int i = 0; i < times; ++i) values_.push_back(value);
  }
  bool Drained() const { return values_.empty(); }

  std::string log;  // 'd' per draw, 'R' per reseed

 private:
  std::deque<float> values_;
};

}  // namespace pg::testing
