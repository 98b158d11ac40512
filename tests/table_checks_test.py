"""The build's table check finds every sale that makes diamonds."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "content" / "tools"))
sys.dont_write_bytecode = True

from table_checks import diamonds_from_nothing  # noqa: E402


def pouch(price, buyable=True, adds=200):
    return {"ID": "E0001", "IsBuyable": buyable, "BuyDiamond": price, "Value1": "AddDiamond", "Value2": adds}


def merchant(currency, price, count=3):
    return {"ID": 7, "ItemID": "E0001", "Value": count, "Currency": currency, "Price": price}


class TableChecksTest(unittest.TestCase):
    def test_finds_the_sales_that_cost_less_than_they_add(self):
        equipment_box = {"ID": "E0003", "IsBuyable": True, "BuyDiamond": 1, "Value1": "RandomEquip", "Value2": 1}
        cases = [
            ({"Prop": [pouch(180)]}, ["the prop E0001 costs 180 diamonds and adds 200"]),
            ({"Prop": [pouch(200)]}, []),
            ({"Prop": [pouch(1, buyable=False)]}, []),
            ({"Prop": [equipment_box]}, []),
            ({"Prop": [pouch(1, buyable=False)], "MerchantCommodity": [merchant(1, 599)]},
             ["the merchant's good 7 costs 599 diamonds and adds 600"]),
            ({"Prop": [pouch(1, buyable=False)], "MerchantCommodity": [merchant(0, 5000)]},
             ["the merchant's good 7 costs 0 diamonds and adds 600"]),
            ({"Prop": [pouch(1, buyable=False)], "MerchantCommodity": [merchant(1, 600)]}, []),
        ]
        for tables, faults in cases:
            with self.subTest(tables=tables):
                self.assertEqual(diamonds_from_nothing(tables), faults)


if __name__ == "__main__":
    unittest.main()
