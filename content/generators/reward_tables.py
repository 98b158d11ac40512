"""The tables whose rows follow a rule: rewards by day, festival days and player levels."""

from datetime import date, timedelta

DAYS_IN_MONTH = 31
LEVEL_COUNT = 30
FESTIVALS = [(date(2026, 12, 24), 11), (date(2027, 2, 5), 7), (date(2027, 6, 9), 3), (date(2027, 9, 15), 3)]


# A revive in a standard room costs as many tickets as the room's entry price; a day's login pays one in the cheapest.
DAILY_REVIVE_TICKETS = 100


def month_of(diamonds, **items):
    """The same on every day, because the rewards window names the amount before the claim."""
    return [{"Day": day, "Gold": 100, "Diamond": diamonds, **items} for day in range(1, DAYS_IN_MONTH + 1)]


def festival_reward(day):
    return {"Year": day.year, "Month": day.month, "Day": day.day, "BeginHour": "12", "EndHour": "22", "IsActive": True,
            "Diamond": 500, "ItemID1": "E0032", "ItemNum1": DAILY_REVIVE_TICKETS, "ItemID2": "E0033", "ItemNum2": 1}


def level(number):
    return {"Lv": number, "Exp": 50 * number * (number + 1), "StartEnergy": 10 + number, "AbsorbRange": 1, "Speed": 1,
            "RewardGold": 100 * number, "RewardTicket": int(number % 5 == 0)}


def generate(out):
    out.json("tables/DailyReward.json", month_of(100, ItemID1="E0032", ItemNum1=DAILY_REVIVE_TICKETS))
    out.json("tables/NightReward.json", month_of(200))
    out.json("tables/ActivityReward.json",
             [festival_reward(start + timedelta(day)) for start, length in FESTIVALS for day in range(length)])
    out.json("tables/Lv.json", [level(number) for number in range(1, LEVEL_COUNT + 1)])
