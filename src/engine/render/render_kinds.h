#pragma once

namespace engine {

class ComponentKinds;

/// Lets data name `<camera>`, `<light>`, `<sun>` and `<room>`.
void DefineRenderKinds(ComponentKinds& kinds);

}  // namespace engine
