// Linked with the whole of one game library and only the layers below it:
// the link fails when the library calls into a layer above.
int main() {
    return 0;
}
