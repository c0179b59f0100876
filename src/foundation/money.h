#pragma once

#include <string>

#include "engine/store/key.h"
#include "engine/text/numbers.h"

namespace foundation {

inline constexpr engine::Key<float> kMoney{"money"};  // the cash in the wallet
inline constexpr engine::Key<float> kCardMoney{"cardmoney"};
inline constexpr engine::Key<float> kBankMoney{"bankmoney"};

/// A sum with the sign first, as site pages, skills, bills and the bank's summary show it: $919.0.
inline std::string Dollars(float value, int decimals = 1) { return "$" + engine::Fixed(value, decimals); }

/// A sum with the sign after it, as the bag, shops, carts and the bank's account page show it: 919.0$.
inline std::string TrailingDollars(float value, int decimals = 1) {
  return engine::Fixed(value, decimals) + "$";
}

/// Takes the whole price from one balance, or nothing when it falls short. What the price buys is stored in
/// the same frame, so that the commit that takes the money keeps the purchase too: a thing handed over at
/// once with `player::Parts::Keep`, one that comes later in a stored list, as the shops' orders are.
inline bool TryPay(const engine::Key<float>& balance, float price) {
  if (balance.Get() < price) return false;
  balance.Add(-price);
  return true;
}

}  // namespace foundation
