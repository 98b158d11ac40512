"""Checks of the tables that the build stops at: no good that is sold may add more diamonds than it costs."""

DIAMOND = 1  # ECurrency


def diamonds_added(props, item_id):
    row = props.get(item_id)
    return int(row["Value2"]) if row and row["Value1"] == "AddDiamond" else 0


def diamonds_from_nothing(tables):
    """Each sale that adds more diamonds than it costs, as a sentence. Store packs are sold for money and not checked.

    `tables` maps a table's name to its rows; a missing table sells nothing.
    """
    props = {row["ID"]: row for row in tables.get("Prop", [])}
    sales = [(f"the prop {row['ID']}", int(row["BuyDiamond"]), diamonds_added(props, row["ID"]))
             for row in tables.get("Prop", []) if row["IsBuyable"]]
    sales += [(f"the merchant's good {row['ID']}", int(row["Price"]) if row["Currency"] == DIAMOND else 0,
               int(row["Value"]) * diamonds_added(props, row["ItemID"]))
              for row in tables.get("MerchantCommodity", [])]
    return [f"{good} costs {cost} diamonds and adds {added}" for good, cost, added in sales if cost < added]
