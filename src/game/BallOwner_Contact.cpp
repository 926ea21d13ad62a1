// Taking and losing balls. Of two touching balls only the one with the larger or equal number
// reports (the ball filters), so a tie may arrive from both sides; the rules below let exactly
// one side take, or, when both would, the first report takes and the second finds both balls
// in the same chain and is dropped by the ball.
#include "engine/log.h"
#include "game/Ball.h"
#include "game/BallOwner.h"
#include "look/SoundPlayer_Imp.h"

bool BallOwner::IsHead(const Ball* ball) const {
    return ball != nullptr && ball == _HeadBall();
}

// Head against head or body against body: enemies and the boss always eat pick-ups; otherwise
// the older chain wins.
bool BallOwner::WinsTie(const BallOwner& other) const {
    const OwnerType mine = _ownerType();
    const bool eatsPickUp = (mine == OwnerType::HORIZONTAL || mine == OwnerType::BOSS) &&
                            other._ownerType() == OwnerType::VERTICAL;
    return eatsPickUp || _CreateIndex() < other._CreateIndex();
}

bool BallOwner::TakesOnTie(const Ball* myBall, const Ball* otherBall,
                           const BallOwner& other) const {
    if (_ownerType() == OwnerType::PLAYER) {
        return true;
    }
    if (other._ownerType() == OwnerType::PLAYER) {
        return false;  // the player's own report takes
    }
    const bool myHead = IsHead(myBall);
    const bool otherHead = other.IsHead(otherBall);
    if (myHead == otherHead) {
        return WinsTie(other);
    }
    return myHead;  // a head that runs into a body takes; a body hit by a head waits for it
}

void BallOwner::Callback_Trigger(Ball* myBall, Ball* otherBall) {
    if (myBall == nullptr || otherBall == nullptr || otherBall->_owner == nullptr) {
        return;
    }
    const int myPower = myBall->_Power();
    const int otherPower = otherBall->_Power();
    if (myPower > otherPower ||
        (myPower == otherPower && TakesOnTie(myBall, otherBall, *otherBall->_owner))) {
        LinkOtherBall(otherBall);
    }
}

void BallOwner::PlayTakeSound(const BallOwner* loser) const {
    if (_ownerType() == OwnerType::PLAYER) {
        SoundPlayer_Imp::Play_PlayerGet(1.0f);
    } else if (loser != nullptr && loser->_ownerType() == OwnerType::PLAYER) {
        SoundPlayer_Imp::Play_EnemyGet(1.0f);
    }
}

void BallOwner::LinkOtherBall(Ball* otherBall) {
    BallOwner* loser = otherBall != nullptr ? otherBall->_owner : nullptr;
    PlayTakeSound(loser);
    if (loser != nullptr) {
        for (Ball* taken : loser->SteelLinkedBall(otherBall)) {
            taken->transform().SetParent(_transform, true);
            taken->ChangeMaterial(_ownerType());
            AttachBall(taken);
            _ball_List.push_back(taken);
        }
    } else {
        Log::Warning("Owner is null");
    }
    Sort_BallList();
    Merge_BallList();
    Invoke(_callback_MergeFinished, this);
}

std::vector<Ball*> BallOwner::SteelLinkedBall(Ball* ball) {
    std::vector<Ball*> taken;
    for (size_t k = 0; k < _ball_List.size(); ++k) {
        if (_ball_List[k] == ball) {
            taken.assign(_ball_List.begin() + static_cast<std::ptrdiff_t>(k), _ball_List.end());
            _ball_List.resize(k);
            break;
        }
    }
    // Only a chain that has just lost its last ball dies, so the die callback comes once.
    if (!taken.empty() && _ball_List.empty()) {
        _thread_Move.Clear();
        Invoke(_callback_Die, this);
    }
    return taken;
}
