#pragma once

/// The timeline of the member card: over to the wallet side, and back.
namespace tirvo::turn {

constexpr int Start = 1;
constexpr int Front = 2; ///< at rest
constexpr int WalletAppears = 20;
constexpr int WalletSide = 40; ///< at rest
constexpr int FrontAppears = 61;
constexpr int Last = 80;

/// How far the card is turned about its vertical axis on that frame, in degrees.
double angleAt(int frame);

} // namespace tirvo::turn
