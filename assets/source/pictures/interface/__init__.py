"""What the screens are made of: panels, cards, buttons and icons."""
