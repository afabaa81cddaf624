/*
 * Checks which gift a roll draws and what crediting it adds. A gift is drawn from the host's
 * random values and the current progress, then credit() writes it into the essence stock or the
 * pearls. Pearl gifts also touch lifetime earnings, from which the pearl total is recalculated.
 */
#include "Logic/gifts.h"

#include "Logic/L_prestige.h"
#include "Logic/planet/L_essenc.h"
#include "shell/main_param.h"
#include "support/rules_fixture.h"

namespace {

using GiftRules = RulesTest;

TEST_F(GiftRules, EssencesComeOnlyAfterThePlanetAndBelowTheBestKind) {
    for (int kind = 1; kind <= 4; ++kind) L_essenc::essenc_array[kind].open = 1;
    host.random.fixed = 0.99;
    EXPECT_EQ(Gift::draw().kind, Gift::Kind::pearls);

    L_essenc::open_es_scr = 1;
    const struct {
        double draw;
        int kind;
        double held;
        double amount;
    } cases[] = {{0, 1, 30, 20}, {0.49, 1, 30, 20}, {0.5, 2, 0, 9}, {0.99, 3, 1e12, 1e11 + 5}};
    // Kind 4 is the best one open and is never drawn here. The last case adds a tenth of the
    // stock, 1e11, plus 5.
    for (const auto& c : cases) {
        L_essenc::essenc_array[c.kind].count = c.held;
        host.random.queued = {0.99, c.draw};
        Gift::draw().credit();
        EXPECT_EQ(L_essenc::essenc_array[c.kind].count, c.held + c.amount) << c.draw;
    }
}

TEST_F(GiftRules, PearlsKeepWhatWasEarnedSinceTheyWereLastCounted) {
    host.random.fixed = 0.99;
    EXPECT_EQ(Gift::draw().amount, 10);

    main_param::total_earned_many = 1e14;
    Gift::draw().credit();
    EXPECT_EQ(L_prestige::now_count_prestige2, 148);
    L_prestige::calculate_prestige();
    // Earnings of 1e14 are worth sqrt(1e14 / 1e6) - 2 = 9998 pearls, and the gift has to come on
    // top of them.
    EXPECT_EQ(L_prestige::total_count_prestige, 9998 + 148);

    // At this size the gift is lost in rounding, which must not cost any earnings.
    main_param::total_earned_many = 3e60;
    Gift{.kind = Gift::Kind::pearls, .amount = 10}.credit();
    EXPECT_GE(main_param::total_earned_many, 3e60);
}

}  // namespace
