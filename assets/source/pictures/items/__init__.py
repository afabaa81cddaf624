"""What the player collects: gems, pickaxes, essences, amulets and jewellery."""
