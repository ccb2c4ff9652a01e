// Placeholder: the window shell comes next.
int main() { return 0; }
