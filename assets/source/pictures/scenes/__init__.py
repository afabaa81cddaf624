"""The places: the valley, the mine with its upgrades, and the title scene."""
