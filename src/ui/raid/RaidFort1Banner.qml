import QtQuick

RaidBanner { title: term("Raid_Fort1_Title"); line: term("Raid_Fort1_Line"); rim: Theme.mint }
