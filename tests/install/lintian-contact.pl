#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Reads a Maintainer field with the libraries and rules lintian reads it with (its check
# fields/mail-address), without a package: prints each tag lintian would give the contact and
# fails when there is one. Usage: lintian-contact.pl 'Name <address>'
use strict;
use warnings;

my $missing = '';
eval { require Email::Address::XS; 1 } or $missing .= ' libemail-address-xs-perl';
eval { require Data::Validate::Domain; 1 } or $missing .= ' libdata-validate-domain-perl';
if ($missing) {
    print "FAIL: lintian's address readers are missing (Debian packages$missing; scripts/setup.sh installs them)\n";
    exit 2;
}

my $field = shift // die "usage: lintian-contact.pl 'Name <address>'\n";
my @tags;
my @contacts = Email::Address::XS->parse($field);
push @tags, 'too-many-contacts' if @contacts > 1;
for my $contact (@contacts) {
    if (!$contact->is_valid) {
        push @tags, 'malformed-contact';
        next;
    }
    if (!length($contact->user) || !length($contact->host)) {
        push @tags, 'incomplete-mail-address';
        next;
    }
    push @tags, 'bogus-mail-host'
      unless Data::Validate::Domain::is_domain($contact->host, {domain_disable_tld_validation => 1});
    if (!length $contact->phrase) {
        push @tags, 'no-phrase';
        next;
    }
    push @tags, 'root-in-contact' if $contact->user eq 'root' || $contact->phrase eq 'root';
}
push @tags, 'malformed-contact' unless @contacts;
if (@tags) {
    print "lintian would tag it: @tags\n";
    exit 1;
}
print "lintian takes it\n";
