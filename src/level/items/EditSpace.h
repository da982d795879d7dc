#pragma once

namespace Brimo {

/// The space in which an item's position or rotation is read or written.
enum class EditSpace { Pivot, Parent, World };

}  // namespace Brimo
