/*
 * Decides which node class a card record needs and fills in what the record leaves open. Both
 * functions test the tumbler counter first, then the suits, then the special kinds, so they agree
 * on how a record is treated.
 */
#include "play/CardKinds.h"

#include "engine/Random.h"

std::optional<CardNodeKind> cardNodeKind(const CardData& record) {
    // A positive tumbler counter overrides the type: a suit card with counter 3 becomes
    // TumblerOdd, not Poker.
    if (record.tumbler > 0)
        return record.tumbler % 2 ? CardNodeKind::TumblerOdd : CardNodeKind::TumblerEven;
    if (isSuit(record.type))
        return CardNodeKind::Poker;
    switch (record.type) {
        case CardKind::Wild:
            return CardNodeKind::Wild;
        case CardKind::Number:
            return CardNodeKind::Number;
        case CardKind::Dice:
            return CardNodeKind::Dice;
        case CardKind::Project:
            return CardNodeKind::Project;
        case CardKind::Magnet:
            return record.number == 1 ? CardNodeKind::MagnetA : CardNodeKind::MagnetB;
        case CardKind::Key:
        case CardKind::Gift:
        case CardKind::GiftB:
        case CardKind::GiftC:
        case CardKind::GiftD:
            return CardNodeKind::Gift;
        case CardKind::MoleChaser:
            return CardNodeKind::MoleChaser;
        case CardKind::Mole:
            return CardNodeKind::Mole;
        case CardKind::Flower:
            return CardNodeKind::Flower;
        case CardKind::Red:
            return CardNodeKind::Red;
        case CardKind::Black:
            return CardNodeKind::Black;
        case CardKind::Cloud:
            return CardNodeKind::Cloud;
        case CardKind::Bottle:
            return CardNodeKind::Bottle;
        case CardKind::TwoFace:
        case CardKind::Mirror:
            return CardNodeKind::Poker;
        default:
            return std::nullopt;
    }
}

void prepareCardRecord(CardData& record) {
    // Tumbler records stay exactly as loaded, even with a suit type and a rank out of range.
    if (record.tumbler > 0)
        return;
    if (isSuit(record.type)) {
        const bool inRanks = record.number >= 0 && record.number <= 12;
        if (!inRanks && record.number != CardKind::AnyRank)
            record.number = -1;
    } else if (record.type == CardKind::TwoFace) {
        // Faces already given are kept and only the shortfall is drawn: one face gets one more, an
        // empty list gets two. The two may be equal.
        while (record.faces.size() < 2)
            record.faces.push_back(engine::Random::next() % 52);
    } else if (record.type == CardKind::Mirror) {
        record.mirrorCount = 1;
    }
}
