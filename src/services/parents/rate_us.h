#pragma once

// Asking the parents for a rating: through the store's own dialog on a phone, and through ours elsewhere.
// Whoever has chosen to rate or to write is never asked again.
namespace tt {

class Game;

// Asks if it is time to: in the menu on a few early launches, in the parents' corner on three launches in all.
void show_rate_us(Game& game);

// What the menu and the parents' corner do when they have been open for a moment.
void offer_rating(Game& game);

// The back key in the menu may, once in the first session, ask for a rating in place of the quit dialog.
[[nodiscard]] bool offer_rating_before_quitting(Game& game);

}  // namespace tt
