/*
 * Reads and writes the player record under the keys that the subclass names, and calls MaxedOut
 * when a new count reaches the maximum.
 */
#include "progression/legacy/tokens.h"

#include "engine/scene/log.h"
#include "progression/record/player_data.h"

namespace tandril {

bool Tokens::CanReceive() const {
    return PlayerData::GetBoolSecure(TokenCanReceive(), true);
}
void Tokens::SetCanReceive(bool value) {
    PlayerData::SetBoolSecure(TokenCanReceive(), value);
}
int Tokens::CurrentTokens() const {
    return PlayerData::GetIntSecure(TokenAmount());
}

void Tokens::SetCurrentTokens(int value) {
    PlayerData::SetIntSecure(TokenAmount(), value);
    m_CurrentTokens = value;
    // Every set at or above the maximum calls this again, not just the first.
    if (value >= MaxTokens()) MaxedOut();
}

void Tokens::MaxedOut() {
    Log::Info("Not Implemented Maxed Out");
}

}  // namespace tandril
