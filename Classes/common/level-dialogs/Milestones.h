#pragma once

/// What follows from the player's progress once a level's result has been saved.
namespace milestones {

/// Asks for a rating, starts a locked gate's waiting time and unlocks achievements, as each is due.
void check();

/// Sends the totals of that level's episode and of the whole game to the leaderboards.
void submitScores(int level);

} // namespace milestones
