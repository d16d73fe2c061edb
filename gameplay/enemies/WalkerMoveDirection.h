#pragma once

// Which way a walker sets off along its line.
enum class WalkerMoveDirection { Backwards = -1, Stop = 0, Forward = 1 };
