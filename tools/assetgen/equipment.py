"""The equipment's display names, shown as they are in every language."""
from .formats import plist_file

NAMES = {
    "plane": ["Kestrel", "Harrier", "Falcon", "Osprey", "Condor", "Peregrine", "Phoenix"],
    "wingman": ["Sparrow", "Finch", "Swift", "Lark", "Wren", "Robin", "Starling"],
    "armor": ["Tin Plate", "Iron Skin", "Steel Shell", "Titan Hull", "Aegis", "Bastion", "Citadel"],
    "missile": ["Dart", "Javelin", "Lance", "Harpoon", "Trident", "Meteor", "Comet"],
}


def files():
    table = {f"{kind}_{index}": {"name": name} for kind, names in NAMES.items() for index, name in enumerate(names)}
    yield "txt/EquipInfo.plist", plist_file(table)
