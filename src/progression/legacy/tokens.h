#pragma once

#include <optional>
#include <string_view>

#include "progression/record/achievements.h"

namespace tandril {

// The characters that tokens unlock. It stands outside `Tokens` so that the menus can declare it alone.
enum class TokenType { ERICA, BUBBLES, ZEROV, ERICA_BIKE, BUBBLES_BIKE, ZEROV_BIKE, SANTA };

// A stored count of the tokens collected toward one character, which stops taking more once it is full. Whoever hands
// out tokens owns the counter; the count itself lives in the player record.
class Tokens {
public:
    using TokenType = tandril::TokenType;

    virtual ~Tokens() = default;

    virtual TokenType Token() const = 0;
    virtual int MaxTokens() const = 0;
    virtual std::string_view TokenCanReceive() const = 0;
    virtual std::string_view TokenAmount() const = 0;
    virtual bool CanReceive() const;
    virtual void SetCanReceive(bool value);
    virtual int CurrentTokens() const;
    virtual void SetCurrentTokens(int value);
    virtual void MaxedOut();

protected:
    int m_CurrentTokens = 0;
    bool m_CanReceive = true;
};

struct TokenKind {
    int maxTokens;
    std::string_view amountKey;
    std::string_view canReceiveKey;
    std::optional<AchievementType> achievement;
};

// By Tokens::TokenType.
inline constexpr TokenKind kTokenKinds[] = {
    {50, "EricaTokens", "EricaTokensCanReceive", AchievementType::UnlockErica},
    {500, "BubblesTokens", "BubblesTokensCanReceive", AchievementType::UnlockBubbles},
    {2, "ZerovTokens", "ZerovTokensCanReceive", AchievementType::UnlockZerov},
    {25, "EricaBikeTokens", "EricaBikeTokensCanReceive", AchievementType::UnlockEricaBike},
    {250, "BubblesBikeTokens", "BubblesBikeTokensCanReceive", AchievementType::UnlockBubblesBike},
    {100, "ZerovBikeTokens", "ZerovBikeTokensCanReceive", AchievementType::UnlockZerovBike},
    {100, "SantaTokens", "SantaTokensCanReceive", std::nullopt},
};

// The counter of one row of kTokenKinds. Instance names the last one constructed while it lives.
template <Tokens::TokenType type>
class TokenCounter final : public Tokens {
    static constexpr const TokenKind& kKind = kTokenKinds[static_cast<int>(type)];

public:
    static constexpr std::string_view TOKEN_AMOUNT = kKind.amountKey;
    static constexpr std::string_view TOKEN_CAN_RECEIVE = kKind.canReceiveKey;
    static inline TokenCounter* Instance = nullptr;

    TokenCounter() { Instance = this; }
    ~TokenCounter() override {
        if (Instance == this) Instance = nullptr;
    }

    TokenType Token() const override { return type; }
    int MaxTokens() const override { return kKind.maxTokens; }
    std::string_view TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    std::string_view TokenAmount() const override { return TOKEN_AMOUNT; }
    void MaxedOut() override {
        SetCanReceive(false);
        if (kKind.achievement) Achievements::AddProgressToAchievements(*kKind.achievement, 1);
    }
};

using EricaToken = TokenCounter<Tokens::TokenType::ERICA>;
using BubblesToken = TokenCounter<Tokens::TokenType::BUBBLES>;
using ZerovToken = TokenCounter<Tokens::TokenType::ZEROV>;
using EricaBikeToken = TokenCounter<Tokens::TokenType::ERICA_BIKE>;
using BubblesBikeToken = TokenCounter<Tokens::TokenType::BUBBLES_BIKE>;
using ZerovBikeToken = TokenCounter<Tokens::TokenType::ZEROV_BIKE>;
using SantaToken = TokenCounter<Tokens::TokenType::SANTA>;

}  // namespace tandril
