#pragma once

#include "engine/store/key.h"

namespace foundation {

inline constexpr engine::Key<float> kMoney{"money"};  // the cash in the wallet
inline constexpr engine::Key<float> kCardMoney{"cardmoney"};
inline constexpr engine::Key<float> kBankMoney{"bankmoney"};

/// Takes the whole price from one balance, or nothing when it falls short.
inline bool TryPay(const engine::Key<float>& balance, float price) {
  if (balance.Get() < price) return false;
  balance.Add(-price);
  return true;
}

}  // namespace foundation
