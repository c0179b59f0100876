#pragma once

#include "engine/store/key.h"

namespace foundation {

/// Each feature names the skill that it reads: `constexpr SkillKey kToiletSkill{"toiletskill"};`.
using SkillKey = engine::Key<int>;

inline bool HasLearned(const SkillKey& skill) { return skill.Get() > 4; }

}  // namespace foundation
