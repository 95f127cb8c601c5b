#pragma once

namespace tirvo {

struct CoreRoom;

/// The member card, its wallet and registration, and the staff screen.
struct CardRoom
{
    explicit CardRoom(CoreRoom& core);
};

} // namespace tirvo
