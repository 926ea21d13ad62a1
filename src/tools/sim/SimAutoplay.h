// The autoplay bot: plays the real game through the same taps and buttons a player uses. It
// presses play on the title, taps the field whenever the player chain rests and its way across
// looks safe, and after each game over presses the game-over screen's restart button. It pages
// through the tutorial and puts off the requests that ask for a rating or a visit. It draws no
// random numbers, so a seeded run plays the same games every time.
//
// "Looks safe": no ball stronger than the player's head is predicted near the centre track
// while the head crosses that ball's track. Each ball is taken to move with its chain's head
// speed, bouncing between the field's walls. A boss the player can eat is waited for until a
// crossing would meet it; a player kept waiting too long goes anyway. A game whose score has
// not risen for minutes (the chains can fall into step with the taps) is left for a new one
// through the pause pop-up's back-to-title button.
#pragma once

#include <cstdint>
#include <string>

class SimContext;

struct AutoplaySummary {
    int64_t games = 0;  // games played, the one running at the start included
    float bestScore = 0.0f;
    int highestLevel = 1;
    int64_t fixedSteps = 0;  // fixed steps of the whole run
    double wallTime = 0.0;   // seconds the bot played, on the machine's clock
};

class SimAutoplay {
public:
    explicit SimAutoplay(SimContext& sim) : _sim(sim) {}

    // Plays for that many virtual seconds (frames of 1/60 s), until the game quits, or until
    // it has pressed the game-over screen's restart button that many times.
    AutoplaySummary Run(double seconds, int64_t restarts = INT64_MAX);
    // The summary as one JSON line.
    static std::string SummaryLine(const AutoplaySummary& summary);

private:
    // The decision before one frame.
    void Decide();
    void Play();
    void AnswerPopUp();
    // Forgets the last game's progress.
    void NewGame();
    // Follows the score after a frame.
    void Record(float score);
    // What the player's next crossing would meet.
    struct Outlook {
        bool danger = false;      // a ball stronger than the player's head
        bool bossEdible = false;  // the boss is no stronger than the player's head
        bool bossWithin = false;  // ... and its head would be met
    };
    Outlook Look() const;

    SimContext& _sim;
    AutoplaySummary _summary;
    // Frames the resting player has waited for a safe way.
    int64_t _waited = 0;
    // The running game's best score, and frames of play since it last rose.
    float _gameBest = 0.0f;
    int64_t _sinceRise = 0;
    // The pause pop-up was opened to leave a stalled game.
    bool _leaving = false;
    int64_t _restarts = 0;
};
