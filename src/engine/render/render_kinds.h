#pragma once

namespace engine {

class ComponentKinds;

/// Lets data name `<camera>`, `<light>`, `<sun>`, `<room>`, `<particles>` and `<trail>`.
void DefineRenderKinds(ComponentKinds& kinds);

}  // namespace engine
